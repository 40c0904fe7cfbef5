// The one definition of stb's PNG writer, for the renderer's screenshots.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
