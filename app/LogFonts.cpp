/*
 * Converts between the stored font setting and LOGFONTA, passing heights through the layout
 * helpers in both directions.
 */
#include "app/LogFonts.h"

#include <string>

#include "layout/DpiScale.h"

namespace app {

LOGFONTA LogFontOf(const FontSetting& f, int escapement, int dpi) {
    LOGFONTA lf{};
    lf.lfHeight = layout::FontPixelsAt(f.height, dpi);
    lf.lfWeight = f.weight;
    lf.lfItalic = f.italic;
    lf.lfCharSet = f.charSet;
    lf.lfPitchAndFamily = f.pitchAndFamily;
    lf.lfQuality = 2;
    lf.lfEscapement = escapement;
    // GDI's default graphics mode expects both angles to be equal.
    lf.lfOrientation = escapement;
    // At most 31 characters are copied, so the zeroed structure still supplies the terminator that
    // copy does not write.
    const std::string face = f.face.substr(0, LF_FACESIZE - 1);
    face.copy(lf.lfFaceName, face.size());
    return lf;
}

FontSetting FontSettingOf(const LOGFONTA& lf, int dpi) {
    FontSetting f;
    f.height = layout::StoredFontHeight(lf.lfHeight, dpi);
    f.weight = lf.lfWeight;
    f.italic = lf.lfItalic;
    f.charSet = lf.lfCharSet;
    f.pitchAndFamily = lf.lfPitchAndFamily;
    char face[LF_FACESIZE + 1] = {};
    lstrcpynA(face, lf.lfFaceName, LF_FACESIZE);
    f.face = std::string(face).substr(0, kFontFaceCapacity);
    return f;
}

}  // namespace app
