// The shell's file dialog, which Windows has since version 6. UI thread only.
#pragma once

#include "abi/com.h"
#include "forms/file_dialogs/open_dialog.h"

// It needs Windows' main header before it.
#include <shobjidl.h>

/// One run of the dialog: set it up, `Execute` it, read the result.
class TCustomFileDialog : public TObject {
public:
    /// Raised when it is set up and about to show.
    TNotifyEvent OnExecute;

    /// Borrowed.
    IFileDialog* Dialog() const { return FDialog.Get(); }

    void SetFileTypes(const std::vector<TFileType>& types, int index);
    void SetTitle(const std::wstring& title);
    /// Takes the classic dialog's options, and sets those that mean the same here.
    void SetOptions(TOpenOptions options);
    /// With or without the dot.
    void SetDefaultExtension(const std::wstring& extension);
    /// From 1.
    int FileTypeIndex() const;

    /// Empty when it shows no folder of the file system.
    std::wstring Folder() const;
    /// Stays where it is when the shell does not know that folder.
    void SetFolder(std::wstring folder);

    /// The name last set, or the full path of the file last selected or chosen.
    const std::wstring& FileName() const { return FFileName; }
    void SetFileName(const std::wstring& name);
    std::wstring TypedName() const;
    /// Takes `FileName` from the selection.
    void DoSelectionChange();

    /// Answers false when it is cancelled.
    bool Execute(HWND owner);
    const std::vector<std::wstring>& Files() const { return FFiles; }

protected:
    /// Raises when the shell does not have that class.
    explicit TCustomFileDialog(const CLSID& kind);

    virtual std::vector<std::wstring> ReadResults() const;

private:
    TComScope FCom;
    ComPtr<IFileDialog> FDialog;
    std::wstring FFileName;
    std::vector<std::wstring> FFiles;
};

class TFavFileOpenDialog final : public TCustomFileDialog {
public:
    TFavFileOpenDialog() : TCustomFileDialog(CLSID_FileOpenDialog) {}

private:
    std::vector<std::wstring> ReadResults() const override;
};

class TFileSaveDialog final : public TCustomFileDialog {
public:
    TFileSaveDialog() : TCustomFileDialog(CLSID_FileSaveDialog) {}
};
