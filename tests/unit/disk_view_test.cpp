// The disk view's logic without a display: the name order, the listing of
// a fixture folder (filtering, order, the cap, the root without ".."), the
// extension lists, the dialog layout, canonical platform paths and the
// scroll rule after a return through "..".
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "host/folder_listing.h"
#include "host/platform_view_paths.h"
#include "host_test_support.h"
#include "platform/file_list.h"
#include "platform/file_selector.h"

using host_test::RootTest;
using host_test::write_file;

namespace {

// Reduces a comparison result to -1, 0 or 1, so that the table can state an order without fixing
// how large a number the comparison returns.
int sign(int v) { return v < 0 ? -1 : v > 0 ? 1 : 0; }

TEST(DiskViewOrder, UstrfilecmpTable) {
  const struct {
    const char* a;
    const char* b;
    int want;
  } cases[] = {
      {"FILE2", "FILE10", -1},
      {"FILE9", "FILE10", -1},
      {"FILE007", "FILE7", -1},  // equal values: more zeros first
      {"FILE7", "FILE007", 1},
      {"FILE07A", "FILE7B", -1},  // decided by the zeros, not by what follows
      {"a", "a.b", -1},           // the name that ended comes first
      {"a.b", "a", 1},
      {".", "a", -1},  // "." before any other character
      {"a.z", "a-z", -1},
      {"../", "SUB/", -1},
      {"ABC", "abc", 0},  // case-blind
      {"x", "x", 0},
      {"", "", 0},
      {"", "a", -1},
      {"B", "a", 1},
      // Digit runs beyond any integer type order by value.
      {"N123456789012345678901234567890", "N123456789012345678901234567891", -1},
      {"N999999999999999999999999999999", "N1000000000000000000000000000000", -1},
      {"N000000000000000000000000000001", "N2", -1},
      // The folder mark compares as a backslash: "A0/" after "A/" would put
      // "/" (47) before "0" (48); as "\" (92) "A0/" comes first.
      {"A0/", "A/", -1},
      {"A_/", "A/", 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(sign(disk_selector::ustrfilecmp(c.a, c.b)), c.want) << c.a << " vs " << c.b;
    // The swapped call must give the opposite sign, and a row that wants 0 wants it both ways. An
    // order that disagreed with itself would make a name's place depend on when it was inserted.
    EXPECT_EQ(sign(disk_selector::ustrfilecmp(c.b, c.a)), -c.want) << c.b << " vs " << c.a;
  }
}

TEST(DiskViewOrder, FoldersFirstAndEqualNamesInArrivalOrder) {
  disk_selector::FileList list;
  // "c/" before "Z/" shows that the folders, too, are ordered without regard to case. The folder
  // "." is dropped, the other folders gain a slash, and "A" and "a" compare equal, so they keep
  // the order of the calls.
  disk_selector::insert_listed_name(&list, "b", false);
  disk_selector::insert_listed_name(&list, "Z", true);
  disk_selector::insert_listed_name(&list, ".", true);
  disk_selector::insert_listed_name(&list, "A", false);
  disk_selector::insert_listed_name(&list, "a", false);
  disk_selector::insert_listed_name(&list, "c", true);
  EXPECT_EQ(list.names, (std::vector<std::string>{"c/", "Z/", "A", "a", "b"}));
}

TEST(DiskViewOrder, AtMost2048Names) {
  disk_selector::FileList list;
  // Counting down from 3000, the 2048th name inserted is 3000 - 2047 = 953, so 953 to 3000 stay
  // and 952 to 1 are turned away. The falling order also means that the sorted result cannot come
  // from arrival alone.
  for (int i = 3000; i > 0; --i) disk_selector::insert_listed_name(&list, std::to_string(i), false);
  ASSERT_EQ(list.names.size(), 2048u);
  // The first 2048 that came are kept, in order.
  EXPECT_EQ(list.names.front(), "953");
  EXPECT_EQ(list.names.back(), "3000");
}

class DiskViewListing : public RootTest {};

TEST_F(DiskViewListing, AFixtureFolderListsFoldersFirstAndHidesDotAndSpecialFiles) {
  for (const char* f : {"FILE10", "FILE9", "FILE2", ".hidden"})
    write_file(at("T/" + std::string(f)), "x");
  ASSERT_EQ(mkdir(at("T/SUB").c_str(), 0755), 0);
  ASSERT_EQ(mkdir(at("T/.dotdir").c_str(), 0755), 0);
  ASSERT_EQ(mkfifo(at("T/pipe").c_str(), 0644), 0);
  ASSERT_EQ(symlink("nowhere", at("T/dangling").c_str()), 0);
  disk_selector::FileList list;
  // What follows the last slash is not part of the folder. The folder T is found although the
  // request says "t", and list.folder keeps the spelling of the request.
  ASSERT_TRUE(disk_selector::read_file_list(&list, "/t/anything", nullptr));
  EXPECT_EQ(list.folder, "/t/");
  // Hidden folders are listed while hidden files are not: ".dotdir/" appears and ".hidden" does
  // not. The pipe and the link without a target are left out as system entries.
  EXPECT_EQ(list.names,
            (std::vector<std::string>{"../", ".dotdir/", "SUB/", "FILE2", "FILE9", "FILE10"}));
  // The attribute bits behind it.
  EXPECT_EQ(host::path_attributes(at("T/pipe")), host::kAttrSystem);
  EXPECT_EQ(host::path_attributes(at("T/dangling")), host::kAttrSystem);
  EXPECT_EQ(host::path_attributes(at("T/.dotdir")), host::kAttrHidden | host::kAttrFolder);
  // A path that does not exist gives -1, which is distinct from the attribute values checked
  // above.
  EXPECT_EQ(host::path_attributes(at("T/none")), -1);
}

TEST_F(DiskViewListing, TheRootListsNoUpwardEntryAndAMissingFolderIsAnError) {
  disk_selector::FileList list;
  ASSERT_TRUE(disk_selector::read_file_list(&list, "/", nullptr));
  EXPECT_EQ(list.names, (std::vector<std::string>{"KELDO/", "PENNOR24/", "SORREL5/", "YOURTEXT/"}));
  // The list still holds the four names of the root here, so the failed read has to empty it and
  // not merely return false.
  EXPECT_FALSE(disk_selector::read_file_list(&list, "/NOSUCH/", nullptr));
  EXPECT_TRUE(list.names.empty());
  EXPECT_FALSE(disk_selector::read_file_list(&list, "/KELDO/KELDOVAN/triangle.ini/", nullptr));
  ASSERT_EQ(mkdir(at("EMPTY").c_str(), 0755), 0);
  // An empty folder is a success that yields only the upward entry, which is how it differs from a
  // missing one.
  EXPECT_TRUE(disk_selector::read_file_list(&list, "/EMPTY/", nullptr));
  EXPECT_EQ(list.names, (std::vector<std::string>{"../"}));
}

TEST_F(DiskViewListing, ExtensionListsFilterFilesAndSetAttributeStates) {
  for (const char* f : {"A.TRI", "B.tri", "C.RAW", "D", ".E.TRI"})
    write_file(at("X/" + std::string(f)), "x");
  ASSERT_EQ(mkdir(at("X/S.DIR").c_str(), 0755), 0);
  const struct {
    const char* ext;
    std::vector<std::string> want;
  } cases[] = {
      {"TRI", {"../", "S.DIR/", "A.TRI", "B.tri"}},
      {"raw;tri", {"../", "S.DIR/", "A.TRI", "B.tri", "C.RAW"}},
      // Hidden required: folders are always taken, files only when hidden.
      {"TRI /+h", {"../", "S.DIR/", ".E.TRI"}},
      {"/-d", {"A.TRI", "B.tri", "C.RAW", "D"}},
  };
  // The extensions choose among files only, so "S.DIR/" stays under "TRI". "/-d" refuses folders,
  // which removes "../" as well, and since it names no extension it also admits "D".
  for (const auto& c : cases) {
    disk_selector::FileList list;
    ASSERT_TRUE(disk_selector::read_file_list(&list, "/X/", c.ext)) << c.ext;
    EXPECT_EQ(list.names, c.want) << c.ext;
  }
}

TEST_F(DiskViewListing, CanonicalPlatformPaths) {
  write_file(at("KELDO/KELDOVAN/Mixed.Tri"), "x");
  // The relative inputs below are resolved from this folder, so the expected values depend on it.
  ASSERT_EQ(chdir(at("KELDO/KELDOVAN").c_str()), 0);
  const struct {
    const char* in;
    const char* want;
  } cases[] = {
      {"/", "/"},
      {"", "/KELDO/KELDOVAN/"},
      {"./", "/KELDO/KELDOVAN/"},
      {"..", "/KELDO/"},
      {"/keldo/keldovan/mixed.tri", "/KELDO/KELDOVAN/Mixed.Tri"},
      {"C:\\KELDO\\new\\Name.Tri", "/KELDO/new/Name.Tri"},
      {"mixed.TRI", "/KELDO/KELDOVAN/Mixed.Tri"},
      {"/a/./b/../c", "/a/c"},
      {"/../../x", "/x"},
      {"/KELDO/../../", "/"},
      {"*.TRI", "/KELDO/KELDOVAN/*.TRI"},
      {"/YOURTEXT/", "/YOURTEXT/"},
  };
  // Parts that exist take their spelling on disk, and parts that do not keep the one given:
  // "C:\KELDO\new\Name.Tri" becomes "/KELDO/new/Name.Tri". Going up from the root stays at the
  // root, so "/../../x" is "/x".
  for (const auto& c : cases) EXPECT_EQ(host::canonical_platform_path(c.in), c.want) << c.in;
  // Outside the platform root relative paths start from "/".
  ASSERT_EQ(chdir(tmp_.path().c_str()), 0);
  EXPECT_EQ(host::working_place(), "/");
  // A plain name gets no trailing slash even when it names a folder, unlike the empty path and
  // "..".
  EXPECT_EQ(host::canonical_platform_path("keldo"), "/KELDO");
}

TEST(DiskViewLayout, FromTheScreenAndTheSmallSize) {
  using disk_selector::ItemPlace;
  // On this screen the file list and the Esc button end on the same row: 112 + 444 = 556 and 539 +
  // 17 = 556. The title is placed at half the frame width, 973 / 2 = 486 in whole numbers.
  const auto l = disk_selector::selector_layout(0, 0, 1024, 768, 8, 8);
  auto eq = [](const ItemPlace& p, ItemPlace w) {
    return p.x == w.x && p.y == w.y && p.w == w.w && p.h == w.h;
  };
  EXPECT_TRUE(eq(l.item[disk_selector::kFrame], {0, 0, 973, 615}));
  EXPECT_TRUE(eq(l.item[disk_selector::kTitle], {486, 30, 1, 8}));
  EXPECT_TRUE(eq(l.item[disk_selector::kEditField], {49, 72, 874, 8}));
  EXPECT_TRUE(eq(l.item[disk_selector::kFileList], {49, 112, 746, 444}));
  EXPECT_TRUE(eq(l.item[disk_selector::kDriveList], {843, 112, 81, 363}));
  EXPECT_TRUE(eq(l.item[disk_selector::kEnterButton], {843, 506, 81, 17}));
  EXPECT_TRUE(eq(l.item[disk_selector::kEscButton], {843, 539, 81, 17}));
  // A size of -1, -1 selects the small layout. Its Esc button starts at 305 - 16 - 81 = 208
  // across.
  const auto s = disk_selector::selector_layout(-1, -1, 1024, 768, 8, 8);
  EXPECT_TRUE(eq(s.item[disk_selector::kFrame], {0, 0, 305, 161}));
  // hpad 16, vpad 8: " ESC " at 161 - 16 - 17 + 1.
  EXPECT_TRUE(eq(s.item[disk_selector::kEscButton], {208, 129, 81, 17}));
}

TEST(DiskViewScroll, UpdirEntryShowsAtTheBottomLine) {
  // A 444-high list of 8-pixel lines: visible-line index v = 54.
  const struct { int index, top; } cases[] = {{0, 0}, {54, 0}, {55, 1}, {200, 146}};
  // 444 / 8 leaves 55 whole lines, indices 0 to 54. The top line is the index less 54 and never
  // below 0, so 55 gives 1 and 200 gives 146.
  for (const auto& c : cases) EXPECT_EQ(disk_selector::updir_top_line(c.index, 444, 8), c.top);
}

TEST(DiskViewWildcards, StarOrQuestionMark) {
  // The answer is -1 for yes and 0 for no, so a comparison with 1 would miss a match.
  EXPECT_EQ(disk_selector::wildcardish("/A/*.TRI"), -1);
  EXPECT_EQ(disk_selector::wildcardish("FILE?"), -1);
  EXPECT_EQ(disk_selector::wildcardish("/A/B.TRI"), 0);
  EXPECT_EQ(disk_selector::wildcardish(""), 0);
}

}  // namespace
