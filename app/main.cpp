// Program entry. The global settings are built before main runs and saved
// after it returns.
#include "common/settings.h"

int main() { return settings.DataFolder.empty() ? 1 : 0; }
