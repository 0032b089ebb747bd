#pragma once
// The program's texture loader for the texture caches: image files as OpenGL textures or
// bitmaps, at full resolution with mipmaps.
class TTextureLoader;
TTextureLoader& ProgramTextureLoader();
