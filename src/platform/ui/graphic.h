#pragma once

#include <string>

#include "platform/core/exception.h"
#include "platform/core/object.h"
#include "platform/core/stream.h"
#include "platform/ui/canvas.h"

/// An image that can be drawn on a canvas, kept in a file and passed through the clipboard. UI thread only.
class TGraphic : public TPersistent {
public:
    TNotifyEvent OnChange;

    virtual bool Empty() const = 0;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual void SetWidth(int width) = 0;
    virtual void SetHeight(int height) = 0;
    virtual void SetSize(int width, int height);

    /// Borrowed; null for a graphic without a colour table.
    virtual HPALETTE Palette() const { return nullptr; }
    /// Takes the palette over.
    virtual void SetPalette(HPALETTE palette) { DeleteObject(palette); }

    /// Stretches the whole image into `rect`.
    virtual void Draw(TCanvas& canvas, const TRect& rect) = 0;

    /// Becomes a copy of `source`. The base lets a graphic source do that with `AssignTo`, and raises for the rest.
    virtual void Assign(TPersistent* source);

    virtual void LoadFromFile(const std::wstring& fileName);
    virtual void SaveToFile(const std::wstring& fileName);
    virtual void LoadFromStream(TStream& stream) = 0;
    virtual void SaveToStream(TStream& stream) = 0;
    /// The form in which it is embedded in other data; by default that of its files.
    virtual void ReadData(TStream& stream) { LoadFromStream(stream); }
    virtual void WriteData(TStream& stream) { SaveToStream(stream); }

    /// The handles stay the clipboard's.
    virtual void LoadFromClipboardFormat(UINT format, HANDLE data, HPALETTE palette) = 0;
    /// The handles become the caller's.
    virtual void SaveToClipboardFormat(UINT& format, HANDLE& data, HPALETTE& palette) = 0;

    virtual void Changed() { OnChange.Fire(this); }

protected:
    friend class TClipboard;

    /// The base can put itself on the clipboard, and raises for any other destination.
    virtual void AssignTo(TPersistent& dest);
};
