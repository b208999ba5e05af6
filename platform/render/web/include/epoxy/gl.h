#pragma once

// In the browser the GL functions come straight from WebGL 1, which is GL ES 2.0; these
// are the two questions the renderer asks libepoxy on the desktop.
#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

inline int epoxy_gl_version() { return 20; }
inline bool epoxy_is_desktop_gl() { return false; }
