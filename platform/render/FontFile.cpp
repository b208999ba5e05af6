/*
 * Asks fontconfig for its best match to a family name and gives back the file path when the match
 * carries that same name, compared without regard to case.
 */
#include "platform/render/FontFile.h"

#include <fontconfig/fontconfig.h>

namespace dh {

std::string FontFile::Find(const std::string& family) {
    std::string file;
    if (FcInit()) {
        // The string is read as a fontconfig pattern, in which ":" starts a property, so pass a
        // plain family name.
        FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family.c_str()));
        FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        if (FcPattern* match = FcFontMatch(nullptr, pattern, &result)) {
            FcChar8* path = nullptr;
            FcChar8* matchedFamily = nullptr;
            // fontconfig always offers something; only the family asked for will do.
            if (FcPatternGetString(match, FC_FAMILY, 0, &matchedFamily) == FcResultMatch &&
                FcStrCmpIgnoreCase(matchedFamily, reinterpret_cast<const FcChar8*>(family.c_str())) == 0 &&
                FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch)
                file = reinterpret_cast<const char*>(path);
            // Strings taken from a pattern belong to it, so the path is copied before this.
            FcPatternDestroy(match);
        }
        FcPatternDestroy(pattern);
    }
    return file;
}

}  // namespace dh
