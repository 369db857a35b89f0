// Linked into every program, so that a sanitized build runs the same from the build, a test or a shell.
//
// The address sanitizer's hook on __tls_get_addr notes where each thread-local block of a loaded plugin lies, and
// guesses a block's bounds from the bytes before it. With this C library that guess can read a heap chunk's header
// instead, and the leak checker's tracer then crashes scanning the made-up range as the program ends. The checker
// needs no hook: the blocks hang off the thread's own vector, which it scans anyway.

#if defined(__SANITIZE_ADDRESS__)
#define PLUMAROO_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PLUMAROO_ADDRESS_SANITIZER 1
#endif
#endif

#ifdef PLUMAROO_ADDRESS_SANITIZER
// The sanitizer looks this hook up by its reserved name.
extern "C" const char* __asan_default_options() // NOLINT(bugprone-reserved-identifier)
{
    return "intercept_tls_get_addr=0";
}
#endif
