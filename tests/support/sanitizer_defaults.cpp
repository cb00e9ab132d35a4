// Leak reports the test programs cannot act on: third-party libraries that keep memory
// for the life of the process. Read by LeakSanitizer when the tests are built with it.
extern "C" const char* __lsan_default_suppressions() {
  // Fontconfig keeps its configuration and caches until exit; glibc's newlocale keeps the
  // search path it builds from LOCPATH (which the locale tests set).
  return "leak:libfontconfig.so\n"
         "leak:__argz_add_sep\n";
}
