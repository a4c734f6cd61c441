#include "filtro/CmykJpeg.h"

#include "filtro/PictureMemory.h"

#include <csetjmp>
#include <cstdio>
#include <memory>
#include <vector>

#include <jpeglib.h>
#include <lcms2.h>

namespace filtro {

namespace {

// libjpeg's decompressor with an error manager that leaves the decode by longjmp instead of ending
// the process, and says nothing of warnings.
struct CmykDecoder
{
    jpeg_error_mgr errors;
    std::jmp_buf failed;
    jpeg_decompress_struct info;
};

[[noreturn]] void leaveCmykDecode(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<CmykDecoder*>(info->err)->failed, 1);
}

void quietCmykDecode(j_common_ptr) {}

struct CmsProfiles
{
    cmsHPROFILE cmyk = nullptr;
    cmsHPROFILE srgb = nullptr;
    cmsHTRANSFORM transform = nullptr;
    ~CmsProfiles()
    {
        if (transform)
            cmsDeleteTransform(transform);
        if (cmyk)
            cmsCloseProfile(cmyk);
        if (srgb)
            cmsCloseProfile(srgb);
    }
};

// The rows decoded into picture through transform; false where libjpeg fails (by longjmp, so no
// object with a destructor lives in this frame).
bool decodeRows(CmykDecoder& d, const uchar* bytes, qint64 length, QSize stored, const CmsProfiles& cms,
                unsigned char* row, QImage& picture, bool& inverted)
{
    if (setjmp(d.failed) != 0)
        return false;
    jpeg_mem_src(&d.info, bytes, static_cast<unsigned long>(length));
    if (jpeg_read_header(&d.info, TRUE) != JPEG_HEADER_OK)
        return false;
    if (d.info.num_components != 4 ||
        (d.info.jpeg_color_space != JCS_CMYK && d.info.jpeg_color_space != JCS_YCCK) ||
        int(d.info.image_width) != stored.width() || int(d.info.image_height) != stored.height())
        return false;
    inverted = d.info.saw_Adobe_marker;
    if (!cms.transform)
        return true; // the caller makes the transform for this flavour and comes back
    d.info.out_color_space = JCS_CMYK;
    jpeg_start_decompress(&d.info);
    while (d.info.output_scanline < d.info.output_height) {
        const int y = int(d.info.output_scanline);
        JSAMPROW rows[1] = {row};
        if (jpeg_read_scanlines(&d.info, rows, 1) != 1)
            return false;
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        cmsDoTransform(cms.transform, row, line, cmsUInt32Number(stored.width()));
        for (int x = 0; x < stored.width(); ++x)
            line[x] |= 0xFF000000u;
    }
    jpeg_finish_decompress(&d.info);
    return true;
}

// One pass of the decoder over the file: the header alone while cms has no transform yet.
bool cmykPass(const uchar* bytes, qint64 length, QSize stored, const CmsProfiles& cms, unsigned char* row,
              QImage& picture, bool& inverted)
{
    auto decoder = std::make_unique<CmykDecoder>();
    decoder->info.err = jpeg_std_error(&decoder->errors);
    decoder->errors.error_exit = leaveCmykDecode;
    decoder->errors.output_message = quietCmykDecode;
    jpeg_create_decompress(&decoder->info);
    const bool done = decodeRows(*decoder, bytes, length, stored, cms, row, picture, inverted);
    jpeg_destroy_decompress(&decoder->info);
    return done;
}

} // namespace

QImage readCmykJpeg(const uchar* bytes, qint64 length, QSize stored, const QByteArray& profile)
{
    if (!stored.isValid() || stored.isEmpty() || length <= 0)
        return QImage();
    std::vector<unsigned char> row(std::size_t(stored.width()) * 4);
    QImage none;
    bool inverted = false;
    CmsProfiles cms;
    if (!cmykPass(bytes, length, stored, cms, row.data(), none, inverted))
        return QImage();
    cms.cmyk = cmsOpenProfileFromMem(profile.constData(), cmsUInt32Number(profile.size()));
    cms.srgb = cmsCreate_sRGBProfile();
    if (!cms.cmyk || !cms.srgb || cmsGetColorSpace(cms.cmyk) != cmsSigCmykData)
        return QImage();
    // Inverted inks: 0 is full ink.
    cms.transform = cmsCreateTransform(cms.cmyk, inverted ? TYPE_CMYK_8_REV : TYPE_CMYK_8, cms.srgb, TYPE_BGRA_8,
                                       INTENT_PERCEPTUAL, 0);
    if (!cms.transform)
        return QImage();
    QImage picture = newPicture(stored.width(), stored.height());
    if (picture.isNull() || !cmykPass(bytes, length, stored, cms, row.data(), picture, inverted))
        return QImage();
    return picture;
}

} // namespace filtro
