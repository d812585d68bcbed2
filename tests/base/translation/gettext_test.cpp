/*
 * Follows translation from a catalogue on disk to the texts of a program: lookup, plurals, choice
 * of language, string tables and whole component trees. The fixture writes a Russian default.mo to
 * a scratch folder and points the default instance at it, so that free functions such as gettext,
 * LoadResString and TranslateComponent answer from it. That instance outlives each test; the
 * destructor therefore returns it to English, and the tests that disable it or lend it a host
 * translator undo that themselves.
 */
#include "base/translation/gettext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "base/translation/component_translation.h"
#include "base/translation/errors.h"
#include "base/translation/gettext_instance.h"
#include "base/translation/resource_strings.h"
#include "base/translation/system_language.h"
#include "catalogues.h"
#include "platform/core/collection.h"
#include "platform/core/string_list.h"
#include "platform/ui/message_box.h"
#include "support/scratch_folder.h"

namespace {

TBytes Scrambled(TBytes bytes) {
    ScrambleCatalogue(bytes);
    return bytes;
}

// Patches a text in place. The replacement must have as many bytes as the text, because the
// lengths and offsets stored in the catalogue stay as they are: "Высота" and "Тоника" have 12 each
// in UTF-8. The text must occur, or the copy would start at the end of the bytes.
TBytes CatalogueWith(std::string_view text, std::string_view replacement) {
    TBytes bytes = RussianCatalogue();
    const auto found = std::ranges::search(bytes, text, {}, [](uint8_t byte) { return char(byte); });
    std::ranges::copy(replacement, found.begin());
    return bytes;
}

class Translation : public testing::Test {
protected:
    Translation() {
        Folder.Write(L"ru\\LC_MESSAGES\\default.mo", RussianCatalogue());
        // The folder is ru but the language ru_RU, so lookups depend on falling back from the full
        // code to its first part.
        Instance.UseLanguage(Folder.Path(), L"ru_RU");
    }
    ~Translation() override { Instance.UseLanguage({}, L"en"); }

    TScratchFolder Folder;
    TGnuGettextInstance& Instance = DefaultInstance();
};

TEST_F(Translation, TextsComeFromTheCatalogue) {
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"Pitch", L"Высота"}, {L"Two\r\nlines", L"Две\r\nстроки"}, {L"Unknown", L"Unknown"}, {L"", L""}, {L"A", L"A"},
        {L"Draft", L"Draft"}};
    for (const auto& [text, expected] : cases) EXPECT_EQ(gettext(text), expected);
    // Neither the domain's name nor the header field's depends on case.
    EXPECT_EQ(Instance.GetDomain(L"DEFAULT").HeaderField(L"language"), L"ru");
    EXPECT_EQ(dgettext(L"other", L"Pitch"), L"Pitch");
    Instance.SetEnabled(false);
    EXPECT_EQ(gettext(L"Pitch"), L"Pitch");
    Instance.SetEnabled(true);
}

TEST_F(Translation, PluralsFollowTheLanguageOnlyWhenTranslated) {
    const wchar_t* forms[] = {L"гранула", L"гранулы", L"гранул"};
    for (const auto& [count, form] : {std::pair{1, 0}, {2, 1}, {5, 2}, {11, 2}, {21, 0}, {22, 1}}) {
        EXPECT_EQ(Instance.ngettext(L"grain", L"grains", count), forms[form]);
        // "voice" has no translation, so the English rule applies: 21 gives "voices", though
        // Russian would take its first form.
        EXPECT_EQ(Instance.ngettext(L"voice", L"voices", count), count == 1 ? L"voice" : L"voices");
    }
}

TEST_F(Translation, ScrambledCatalogueOfTheFullCodeWins) {
    // Written after UseLanguage, yet found, since the catalogue is not opened before a text is
    // looked up.
    Folder.Write(L"ru_RU\\LC_MESSAGES\\default.emo", Scrambled(CatalogueWith("Высота", "Тоника")));
    EXPECT_EQ(gettext(L"Pitch"), L"Тоника");
}

TEST_F(Translation, PseudoLanguageShowsPlaceholders) {
    Folder.Write(L"nm\\LC_MESSAGES\\default.mo", RussianCatalogue());
    Instance.UseLanguage(Folder.Path(), L"nm");
    // The same catalogue gives plain "Draft" under ru_RU, so the language code alone makes the
    // difference.
    EXPECT_EQ(gettext(L"Draft"), L"[Draft]");
}

TEST_F(Translation, BrokenCatalogueRaisesOnce) {
    Folder.Write(L"ru\\LC_MESSAGES\\default.mo", TBytes(40));
    EXPECT_THROW(gettext(L"Pitch"), EGGIOError);
    // Only the first lookup raises; after that the text comes back untranslated, so one bad
    // catalogue does not interrupt every text.
    EXPECT_EQ(gettext(L"Pitch"), L"Pitch");
}

TEST_F(Translation, WrongCharacterSetTurnsTheDomainOffForGood) {
    Folder.Write(L"ru\\LC_MESSAGES\\legacy.mo", CatalogueWith("UTF-8", "KOI8R"));
    std::vector<std::wstring> captions;
    auto answer = [&](const TMessageBoxRequest& box) { return captions.push_back(box.Caption), IDOK; };
    RunMessageBox.Replace(Bind(answer));
    Instance.bindtextdomain(L"legacy", Folder.Path());
    EXPECT_EQ(dgettext(L"legacy", L"Pitch"), L"Pitch");
    // Neither a good catalogue nor a new choice of language revives the domain, and no second
    // message box appears.
    Folder.Write(L"ru\\LC_MESSAGES\\legacy.mo", RussianCatalogue());
    Instance.UseLanguage(Folder.Path(), L"ru");
    EXPECT_EQ(dgettext(L"legacy", L"Pitch"), L"Pitch");
    RunMessageBox.Replace({});
    EXPECT_EQ(captions, std::vector<std::wstring>{L"Localization problem"});
}

TEST_F(Translation, HostTranslatorAnswersInPlaceOfTheCatalogue) {
    struct : IHostTranslator {
        void Translate(const char* msgId, char* buffer, int32_t size) noexcept override {
            if (std::strcmp(msgId, "Pitch") == 0) std::strcpy(buffer, "Tonhöhe");
            if (std::strcmp(msgId, "Flood") == 0) std::memset(buffer, 'x', size);
        }
    } host;
    Instance.GetDomain(L"Default").SetHostTranslator(&host);
    EXPECT_EQ(gettext(L"Pitch"), L"Tonhöhe");
    // The host leaves the buffer alone for this text, and an untouched buffer reads as empty, not
    // as the source text.
    EXPECT_EQ(gettext(L"Mix"), L"");
    // The host fills the whole buffer and writes no closing zero, so the length has to be limited
    // by the buffer's size.
    EXPECT_EQ(gettext(L"Flood"), std::wstring(4096, L'x'));
    // Comes back as it is, where a text put to this host would have come back empty as "Mix" did.
    EXPECT_EQ(gettext(std::wstring(4096, L'y')), std::wstring(4096, L'y'));
    Instance.GetDomain(L"Default").SetHostTranslator(nullptr);
}

TEST_F(Translation, EnvironmentNamesTheLanguageWhenNobodyDoes) {
    std::wstring heard;
    auto listen = [&](const std::wstring& code) { heard = code; };
    Instance.AddLanguageListener(Bind(listen));
    SetEnvironmentVariableW(L"LANG", L"fr_FR.UTF-8");
    Instance.UseLanguage({}, {});
    // The listener writes to a local variable, so it has to go before the test ends.
    Instance.RemoveLanguageListener(Bind(listen));
    EXPECT_EQ(heard, L"fr_FR");
    SetEnvironmentVariableW(L"LANG", nullptr);
    // Without LANG the code depends on the machine, so only its shape is checked: an underscore
    // after two letters, as in ru_RU.
    EXPECT_EQ(GetDefaultLanguageCode().find(L'_'), 2);
    EXPECT_EQ(LanguageCodeOfLocale(2068), L"nn_NO");
    EXPECT_EQ(LanguageCodeOfLocale(1), L"C");
}

TEST_F(Translation, EmbeddedCatalogueIsFoundAndShared) {
    const std::wstring name = L"Lang\\ru\\LC_MESSAGES\\default.emo";
    TFileLocator locator(Folder.Write(L"plug.dll", LibraryWith(Scrambled(RussianCatalogue()), ToUtf8(name))));
    TGnuGettextInstance instance(locator);
    // The embedded name says "Lang" and the folder asked for "LANG"; the match ignores case.
    instance.UseLanguage(Folder.Path(L"LANG"), L"ru");
    EXPECT_EQ(instance.gettext(L"Pitch"), L"Высота");

    // The shared pointer returned here dies with the statement. The catalogue then lives only
    // through the instance, and expires when that changes its language; the locator does not keep
    // it alive.
    const std::weak_ptr<const TMoFile> shared = locator.AcquireCatalogue(Folder.Path(name));
    EXPECT_FALSE(shared.expired());
    instance.UseLanguage({}, L"en");
    EXPECT_TRUE(shared.expired());
}

TEST_F(Translation, StringTableIsTranslatedAsItIsLoaded) {
    const TResStringRec pitch{GetModuleHandleW(nullptr), 1}, tooHigh{nullptr, 0x10001};
    EXPECT_EQ(LoadResString(&pitch), L"Высота");
    // 0x10001 cut to 16 bits would be 1 and would wrongly load the text for "Pitch".
    EXPECT_EQ(LoadResString(&tooHigh), L"ERROR");
    EXPECT_EQ(LoadResString(nullptr), L"");
    EXPECT_EQ(LoadStr(99), L"");
    EXPECT_EQ(LoadStr(3).size(), 1300);
    EXPECT_EQ(FmtLoadStr(2, {L"X"}), L"Задать X");
}

/// Gives any persistent class a caption, "Mix" at first.
template <class TBase>
struct TCaptioned : TBase {
    using TBase::TBase;
    std::wstring Caption() const { return Text; }
    void SetCaption(const std::wstring& text) { Text = text; }
    void ListProperties(TPropertyList& list) const override {
        // The base adds its own properties first; without this call a derived class would hide
        // them from the translator.
        TBase::ListProperties(list);
        list.push_back(TextProperty<TCaptioned, &TCaptioned::Caption, &TCaptioned::SetCaption>(L"Caption"));
    }
    std::wstring Text = L"Mix";
};

struct TWidget : TCaptioned<TComponent> {
    using TCaptioned::TCaptioned;
    TPersistent* Partner() const { return Other; }
    void ListProperties(TPropertyList& list) const override {
        TCaptioned::ListProperties(list);
        list.push_back(ReferenceProperty<TWidget, &TWidget::Partner>(L"Partner"));
    }
    TPersistent* Other = nullptr;
};

TEST_F(Translation, EveryTextOfAFormIsTranslatedOnce) {
    const auto form = CreateOwned<TWidget>();
    auto* label = Create<TWidget>(form.get());
    auto* grid = Create<TWidget>(label);
    TCollection columns;
    const auto* column = columns.Add<TCaptioned<TCollectionItem>>();
    // Form and label refer to each other, so a walk that did not remember visited objects would
    // never end. The columns have no owner and are reached only through the grid's Partner.
    form->Other = label;
    label->Other = form.get();
    label->SetName(L"Pitch");
    grid->Other = &columns;
    TranslateComponent(form.get());
    // A second pass would show: the catalogue turns "Микс" into "translated twice".
    for (const std::wstring& text : {form->Text, label->Text, grid->Text, column->Text}) EXPECT_EQ(text, L"Микс");
    EXPECT_EQ(label->Name(), L"Pitch");
}

TEST_F(Translation, LinesKeepTheirObjectsAndOnlySortedOnesMove) {
    for (const bool sorted : {false, true}) {
        TStringList lines;
        lines.SetSorted(sorted);
        lines.Add(L"Mix", 1);
        lines.Add(L"Pitch", 2);
        TranslateComponent(&lines);
        EXPECT_EQ(lines.Text(), sorted ? L"Высота\r\nМикс\r\n" : L"Микс\r\nВысота\r\n");
        // В sorts before М, so the sorted list swaps its two lines, and object 2 moves up with
        // "Высота".
        EXPECT_EQ(lines.Object(0), sorted ? 2 : 1);
    }
}

TEST_F(Translation, MarkersActionsAndRulesKeepTextsOut) {
    struct TFixedCaption : TWidget {
        using TWidget::TWidget;
    };
    struct THandled : TWidget {
        using TWidget::TWidget;
    };
    // Static, because nothing here takes the rules back and the bound handler must stay usable
    // after the test.
    static std::vector<TPersistent*> handled;
    static auto handle = [](TPersistent* object) { handled.push_back(object); };
    IgnoreClassProperty(IsInstanceOf<TFixedCaption>, L"caption");
    IgnoreClass(IsInstanceOf<THandled>, Bind(handle));
    // The class is already ignored as a whole, so a rule for one of its properties is refused.
    EXPECT_THROW(IgnoreClassProperty(IsInstanceOf<THandled>, L"Caption"), EGGProgrammingError);

    const auto form = CreateOwned<TWidget>();
    // Kept out in turn by a child named as the marker, by a reference to an action, by the
    // property rule and by the class rule. Only the last calls the handler.
    TWidget* kept[] = {Create<TWidget>(form.get()), Create<TWidget>(form.get()), Create<TFixedCaption>(form.get()),
                       Create<THandled>(form.get())};
    Create<TComponent>(kept[0])->SetName(L"GNUgettextMarker");
    kept[1]->Other = Create<TBasicAction>(form.get());
    TranslateComponent(form.get());
    for (const TWidget* widget : kept) EXPECT_EQ(widget->Text, L"Mix");
    EXPECT_EQ(handled, std::vector<TPersistent*>{kept[3]});
}

}  // namespace
