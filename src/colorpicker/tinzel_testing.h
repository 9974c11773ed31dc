#pragma once

#include <tinzel/tinzel_export.h>

// Internal classes the tests drive directly are exported only in builds with tests.
#ifdef TINZEL_BUILD_TESTS
#define TINZEL_TESTS_EXPORT TINZEL_EXPORT
#else
#define TINZEL_TESTS_EXPORT
#endif
