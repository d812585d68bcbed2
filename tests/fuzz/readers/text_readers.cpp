/*
 * Feeds arbitrary bytes to the translation and typed-text parsers and checks what must hold
 * whatever they contain. Each function returns whether its parser accepted the input; a broken
 * rule goes to Promise instead.
 */
#include <algorithm>
#include <cmath>

#include "base/translation/embedded_catalogues.h"
#include "base/translation/errors.h"
#include "base/translation/format_text.h"
#include "base/translation/gettext.h"
#include "base/translation/mo_file.h"
#include "fuzz/readers/readers.h"
#include "platform/core/text.h"
#include "plugin/typed_text.h"

// The translation layer needs Windows; here every text stays English.
std::wstring gettext(std::wstring_view text) { return std::wstring(text); }

namespace {

// No value at all is fine, since text may be refused. NaN fails both comparisons and so breaks the
// promise.
void PromiseWithin(std::optional<double> value, double lo, double hi) {
    Promise(!value || (*value >= lo && *value <= hi), "a typed value stays in its range");
}

}  // namespace

bool TryCatalogue(TByteSpan bytes) {
    TBytes file(bytes.begin(), bytes.end());
    ScrambleCatalogue(file);
    UnscrambleCatalogue(file);
    Promise(std::ranges::equal(file, bytes), "unscrambling undoes scrambling");
    try {
        const TMoFile catalogue(std::move(file), L"default.emo");
        // The texts found come from the bytes under test, so their placeholders need not match the
        // two arguments given.
        for (const char* id : {"", "Mix", "Set %s to %d", "zz"}) {
            FormatText(ToWide(catalogue.Lookup(id).value_or(id)), {L"Mix", L"50"});
        }
        return true;
    } catch (const EGGIOError&) {
        return false;
    }
}

bool TryEmbeddedCatalogues(TByteSpan bytes) {
    const std::vector<TEmbeddedFileInfo> files = ReadEmbeddedCatalogues(bytes);
    for (const TEmbeddedFileInfo& file : files) {
        // The offset is checked first so that the subtraction cannot wrap; adding offset and size
        // could.
        Promise(file.Offset <= bytes.size() && file.Size <= bytes.size() - file.Offset, "it lies inside the library");
    }
    return !files.empty();
}

bool TryTypedValue(TByteSpan bytes) {
    const std::wstring text = ToWide(std::string(bytes.begin(), bytes.end()));
    constexpr std::wstring_view kChoices[] = {L"Off", L"Mode I", L"Mode II"};
    PromiseWithin(ParseBipolarText(text, 12, -12, 12, L"semitones", L"centered"), 0, 1);
    PromiseWithin(ParsePercentText(text, -100, 100, -128, 128), 0, 1);
    PromiseWithin(ParseChoiceText(text, kChoices), 0, 1);
    // Unlike the three parsers above, which yield a fraction from 0 to 1, this one answers in its
    // own unit.
    PromiseWithin(ParseQuantityText(text, L"ms", 85, 5, 500), 5, 500);
    const std::optional<double> time = ParseTimeText(text, 0, 768);
    Promise(!time || std::isfinite(*time), "a typed time is a number");
    return time.has_value();
}
