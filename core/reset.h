// The universal abort `chichi` and the start-up reset `minichichi`.
#pragma once

void chichi();
void minichichi();
