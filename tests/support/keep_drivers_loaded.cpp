#ifdef __SANITIZE_ADDRESS__
// The graphics driver is unloaded with its last context, and what its globals point at would then count as leaked.
extern "C" int dlclose(void* /*library*/) { return 0; }
#endif
