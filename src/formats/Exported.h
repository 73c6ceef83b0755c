#pragma once

/** Marks a module's entry point, the only kind of symbol that a module shows its host. */
#ifdef _WIN32
#define ZENTROVA_EXPORT __declspec (dllexport)
#else
#define ZENTROVA_EXPORT __attribute__ ((visibility ("default")))
#endif
