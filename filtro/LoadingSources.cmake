# The sources that load a picture file, without a window, and the libraries they use: Filtro's core
# library builds them, and so does the picture fuzz target (fuzz/picture). Paths relative to this
# folder. littlecms converts the colour profiles Qt's colour spaces do not read (grey, CMYK);
# libjpeg decodes JPEG files (Qt's reader tells nothing of data that runs out; CMYK ones to their
# own numbers, which Qt's reader turns into RGB naively) and tells whether their data holds all
# their pixels; zlib inflates a PNG's embedded profile and its image data, whose rows it counts.
set(FILTRO_LOADING_SOURCES PictureFile.cpp PictureFile.h PictureData.cpp PictureData.h PictureMemory.cpp
    PictureMemory.h ForeignFormat.cpp ForeignFormat.h ColourProfile.cpp ColourProfile.h CmykJpeg.cpp CmykJpeg.h
    JpegDecoding.cpp JpegDecoding.h Orientation.cpp Orientation.h SaturatedCount.h WholeFile.cpp WholeFile.h)
find_package(JPEG REQUIRED)
find_package(ZLIB REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(LCMS2 REQUIRED IMPORTED_TARGET lcms2)
set(FILTRO_LOADING_LIBRARIES Qt6::Core Qt6::Gui JPEG::JPEG ZLIB::ZLIB PkgConfig::LCMS2)
# libjpeg's header defines words as macros: compiled alone.
set(FILTRO_ALONE_SOURCES CmykJpeg.cpp JpegDecoding.cpp)
