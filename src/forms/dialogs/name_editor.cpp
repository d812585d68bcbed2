#include "forms/dialogs/name_editor.h"

#include "forms/dialogs/color_stock.h"
#include "forms/dialogs/name_edit_form.h"

bool NameEditorExecute(const TNameEditRequest& request, TNameEditValues& values) {
    NameEditDefaultColor = request.DefaultColor;
    const bool hasColor = values.Color1 != kNoNameColor;
    const bool accepted = CreateOwned<TNameEditForm>()->Execute(request, values);

    if (hasColor) PushRecent(RecentColors(), {.Color = values.Color1});
    if (!values.Text.empty() && !request.Options.Has(nePassword)) {
        PushRecent(RecentNames(), {values.Text, values.Color1, values.Icon});
    }
    return accepted;
}

bool ShowNameEditor(int x, int y, const std::wstring& caption, std::wstring& text, TColor& color1, TColor& color2,
                    int& icon, int fontSize, TNameEditOptions options, TColor defaultColor) {
    TNameEditValues values{text, color1, color2, icon};
    if (!NameEditorExecute({x, y, caption, fontSize, options, defaultColor}, values)) return false;
    text = std::move(values.Text);
    color1 = values.Color1;
    color2 = values.Color2;
    icon = values.Icon;
    return true;
}

bool ShowNameEditor(int x, int y, const std::wstring& caption, std::wstring& text, TColor& color1, int fontSize,
                    TNameEditOptions options, TColor defaultColor) {
    TColor color2 = kNoNameColor;
    int icon = kNoNameIcon;
    return ShowNameEditor(x, y, caption, text, color1, color2, icon, fontSize, options, defaultColor);
}

bool ShowNameEditor(int x, int y, const std::wstring& caption, std::wstring& text, int fontSize,
                    TNameEditOptions options, TColor defaultColor) {
    TColor color = kNoNameColor;
    return ShowNameEditor(x, y, caption, text, color, fontSize, options, defaultColor);
}
