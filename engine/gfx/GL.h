// The one place the renderer includes OpenGL ES 3 (WebGL2 on the web). Only engine/gfx and the
// platform backends include it.
#pragma once

#include <GLES3/gl3.h>
