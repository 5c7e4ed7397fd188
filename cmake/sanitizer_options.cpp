// Linked into every program of a sanitizer build.
//
// GCC 12's and clang 14's sanitizer runtimes take a dynamic TLS block that
// happens to start 16 bytes into a page for glibc 2.19's layout and read a
// range from before it; LeakSanitizer's scan at exit then crashes ("Tracer
// caught signal 11") after a test has passed, whenever a library loaded at
// run time (Qt's image plugins) has thread-local data. Without that
// interception the leak check keeps every other root: stacks, globals and
// static TLS.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
