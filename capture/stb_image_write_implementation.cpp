/* stb_image_write for the capture's PNG files. */
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include "stb_image_write.h"
