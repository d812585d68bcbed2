#include "platform/ui/graphic.h"

#include "platform/ui/clipboard.h"

void TGraphic::SetSize(int width, int height) {
    SetWidth(width);
    SetHeight(height);
}

void TGraphic::Assign(TPersistent* source) {
    auto* graphic = dynamic_cast<TGraphic*>(source);
    if (!graphic) throw EInvalidGraphic("Cannot make a graphic from this object");
    graphic->AssignTo(*this);
}

void TGraphic::AssignTo(TPersistent& dest) {
    auto* clipboard = dynamic_cast<TClipboard*>(&dest);
    if (!clipboard) throw EInvalidGraphic("Cannot assign the graphic to this object");

    const TOpenClipboard open(*clipboard);
    UINT format = 0;
    HANDLE data = nullptr;
    HPALETTE palette = nullptr;
    SaveToClipboardFormat(format, data, palette);
    if (data) clipboard->SetAsHandle(format, data);
    if (palette) clipboard->SetAsHandle(CF_PALETTE, palette);
}

void TGraphic::LoadFromFile(const std::wstring& fileName) {
    TFileStream file(fileName, fmOpenRead);
    LoadFromStream(file);
}

// Through memory, so that a graphic that cannot be saved does not cost the user the file that was there.
void TGraphic::SaveToFile(const std::wstring& fileName) {
    TMemoryStream contents;
    SaveToStream(contents);
    WriteFileBytes(fileName, contents.Bytes());
}
