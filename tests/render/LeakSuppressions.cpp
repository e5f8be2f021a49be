// fontconfig keeps its font caches for the life of the process and never frees them; the leak
// checker of the sanitizer build would report them at exit from every test that draws text.
extern "C" const char* __lsan_default_suppressions();
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
