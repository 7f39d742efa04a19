// Shared helpers of the host-layer tests: a platform root in a temporary
// folder, environment settings restored afterwards, console capture, a
// child process with a file-size limit or as another user.
#pragma once

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "host/conio.h"
#include "host/dos_paths.h"

namespace host_test {

// Sets (or, with nullopt, unsets) an environment variable for the life of the
// object.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
    if (const char* old = getenv(name)) old_ = old;
    if (value)
      setenv(name, value->c_str(), 1);
    else
      unsetenv(name);
  }
  ~ScopedEnv() {
    if (old_)
      setenv(name_.c_str(), old_->c_str(), 1);
    else
      unsetenv(name_.c_str());
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  std::string name_;
  std::optional<std::string> old_;
};

// A fresh folder under the system's temporary folder, removed at the end.
class TempFolder {
 public:
  TempFolder() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "t88-host-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) ADD_FAILURE() << "mkdtemp failed";
    char* real = realpath(tmpl.c_str(), nullptr);
    path_ = real ? real : tmpl;
    free(real);
  }
  ~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

inline void write_file(const std::string& path, const std::string& content, mode_t mode = 0644) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  {
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f << content;
  }
  chmod(path.c_str(), mode);
}

inline std::string read_file(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

inline std::string working_folder() {
  char buf[4096];
  return getcwd(buf, sizeof buf) ? buf : "";
}

// A test with its own platform root, made from the skeleton by paths_init,
// and the working folder put back afterwards.
class RootTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The folders a test makes get no group or other write bit, whatever
    // umask the suite runs under: programs in such folders are refused.
    ::umask(022);
    saved_cwd_ = working_folder();
    env_.emplace("TARNEL88_ROOT", tmp_.path() + "/root");
    ASSERT_TRUE(host::paths_init());
    root_ = host::platform_root();
    ASSERT_EQ(root_, tmp_.path() + "/root");
  }
  void TearDown() override {
    if (chdir(saved_cwd_.c_str()) != 0) ADD_FAILURE() << "cannot go back to " << saved_cwd_;
  }
  std::string at(const std::string& rel) const { return root_ + "/" + rel; }

  TempFolder tmp_;
  std::optional<ScopedEnv> env_;
  std::string saved_cwd_;
  std::string root_;
};

// Collects what is written to standard output (the console and the programs
// started meanwhile) while it lives.
class CaptureStdout {
 public:
  // Starts on a line of its own, so that what the console knows of the
  // cursor does not depend on earlier output.
  CaptureStdout() {
    host::con_putchar('\n');
    host::con_flush();
    fflush(stdout);
    file_ = tmpfile();
    saved_ = dup(STDOUT_FILENO);
    dup2(fileno(file_), STDOUT_FILENO);
  }
  std::string finish() {
    if (saved_ < 0) return text_;
    host::con_flush();
    fflush(stdout);
    dup2(saved_, STDOUT_FILENO);
    close(saved_);
    saved_ = -1;
    rewind(file_);
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, file_)) > 0) text_.append(buf, n);
    fclose(file_);
    return text_;
  }
  ~CaptureStdout() { finish(); }

 private:
  FILE* file_ = nullptr;
  int saved_ = -1;
  std::string text_;
};

// Runs `body` in a child process and gives its exit status (-1 when it was
// killed: by SIGXFSZ, for one; -2 when it could not be run). With `fsize` the
// child may write files of at most that many bytes; with `uid` it runs as
// that user.
inline int in_child(const std::function<int()>& body, rlim_t fsize = RLIM_INFINITY, uid_t uid = 0) {
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    if (uid != 0 && (setgid(uid) != 0 || setuid(uid) != 0)) _exit(90);
    const rlimit limit{fsize, fsize};
    if (fsize != RLIM_INFINITY && setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(91);
    _exit(body());
  }
  int status = 0;
  if (pid < 0 || waitpid(pid, &status, 0) != pid) return -2;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace host_test
