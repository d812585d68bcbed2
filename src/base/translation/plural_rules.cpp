#include "base/translation/plural_rules.h"

#include <cstdint>
#include <cstdlib>

#include "platform/core/text.h"

namespace {

constexpr bool InRange(int64_t n, int low, int high) { return n >= low && n <= high; }
constexpr bool EndsInOne(int64_t n) { return n % 10 == 1 && n % 100 != 11; }
constexpr bool EndsInTwoTo(int64_t n, int high) { return InRange(n % 10, 2, high) && !InRange(n % 100, 10, 19); }
constexpr int OneFewMany(bool isOne, bool isFew) { return isOne ? 0 : isFew ? 1 : 2; }

struct TPluralRule {
    std::wstring_view Languages[5];
    int (*Form)(int64_t n);
};

constexpr TPluralRule kRules[] = {
    {{L"hu", L"ko", L"zh", L"ja", L"tr"}, [](int64_t) { return 0; }},
    {{L"fr", L"fa"}, [](int64_t n) { return n <= 1 ? 0 : 1; }},
    {{L"lv"}, [](int64_t n) { return OneFewMany(EndsInOne(n), n != 0); }},
    {{L"ga"}, [](int64_t n) { return OneFewMany(n == 1, n == 2); }},
    {{L"lt"}, [](int64_t n) { return OneFewMany(EndsInOne(n), EndsInTwoTo(n, 9)); }},
    {{L"ru", L"uk", L"hr"}, [](int64_t n) { return OneFewMany(EndsInOne(n), EndsInTwoTo(n, 4)); }},
    {{L"cs", L"sk"}, [](int64_t n) { return OneFewMany(n == 1, InRange(n, 2, 4)); }},
    {{L"pl"}, [](int64_t n) { return OneFewMany(n == 1, EndsInTwoTo(n, 4)); }},
    {{L"sl"}, [](int64_t n) { return n % 100 == 1 ? 0 : 1 + OneFewMany(n % 100 == 2, InRange(n % 100, 3, 4)); }},
};

}  // namespace

int PluralForm(std::wstring_view languageCode, int count) {
    const std::wstring code = LowerCase(languageCode);
    const std::wstring language = code == L"pt_br" ? L"fr" : code.substr(0, 2);
    const int64_t n = std::abs(int64_t{count});
    for (const TPluralRule& rule : kRules) {
        for (const std::wstring_view candidate : rule.Languages) {
            if (!candidate.empty() && candidate == language) return rule.Form(n);
        }
    }
    return n == 1 ? 0 : 1;
}
