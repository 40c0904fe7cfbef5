// The image decoder the engine calls, compiled from Debian's stb header with the fuzzer's instrumentation.
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>
