# The sources that load a picture file, without a window: Filtro's core library builds them, and so
# does the picture fuzz target (fuzz/picture). Paths relative to this folder.
set(FILTRO_LOADING_SOURCES PictureFile.cpp PictureFile.h PictureData.cpp PictureData.h PictureMemory.cpp
    PictureMemory.h ForeignFormat.cpp ForeignFormat.h)
