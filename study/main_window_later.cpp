// Functions that later work builds in full; each does the least its callers
// need until then. None is waiting now.
