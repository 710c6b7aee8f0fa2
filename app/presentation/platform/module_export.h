// Marks a function the program's launcher finds in the application module by name.
#pragma once

#if defined(_WIN32)
#define EMBERLOOM_MODULE_EXPORT extern "C" __declspec(dllexport)
#else
#define EMBERLOOM_MODULE_EXPORT extern "C" __attribute__((visibility("default")))
#endif
