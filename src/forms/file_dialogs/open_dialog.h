// Windows' classic file dialog as a component. UI thread only.
#pragma once

#include <string>
#include <vector>

#include "abi/win32.h"
#include "platform/core/component.h"

/// The values are Windows' own flags.
enum TOpenOption : std::uint32_t {
    ofReadOnly = 0x1,
    ofOverwritePrompt = 0x2,
    ofHideReadOnly = 0x4,
    ofNoChangeDir = 0x8,
    ofNoValidate = 0x100,
    ofAllowMultiSelect = 0x200,
    ofExtensionDifferent = 0x400,
    ofPathMustExist = 0x800,
    ofFileMustExist = 0x1000,
    ofCreatePrompt = 0x2000,
    ofShareAware = 0x4000,
    ofNoReadOnlyReturn = 0x8000,
    ofNoTestFileCreate = 0x10000,
    ofNoDereferenceLinks = 0x100000,
    ofEnableSizing = 0x800000,
    ofDontAddToRecent = 0x2000000,
    ofForceShowHidden = 0x10000000,
};
FLAG_SET(TOpenOptions, TOpenOption);

struct TFileType {
    std::wstring DisplayName;
    std::wstring Mask;  ///< "*.wav", or several patterns between semicolons
};

class TOpenDialog : public TComponent {
public:
    using TComponent::TComponent;

    TNotifyEvent OnShow;
    TNotifyEvent OnClose;
    TNotifyEvent OnFolderChange;
    TNotifyEvent OnSelectionChange;
    TNotifyEvent OnTypeChange;

    std::wstring Title;
    /// "name|mask|name|mask..."
    std::wstring Filter;
    int FilterIndex = 1;  ///< from 1
    std::wstring DefaultExt;
    std::wstring InitialDir;
    TOpenOptions Options = ofHideReadOnly | ofEnableSizing;
    /// What is proposed, and afterwards what was chosen.
    std::wstring FileName;
    /// The full paths of all that was chosen.
    std::vector<std::wstring> Files;

    /// Runs the dialog modally. When it is cancelled, answers false and leaves `FileName` and `Files` as they were.
    virtual bool Execute();

    std::vector<TFileType> FileTypes() const;
    virtual bool IsSave() const { return false; }

    void ListProperties(TPropertyList& list) const override;

    // The dialog on the screen. A child of it, `Handle`, is made from the template; both are null when it is closed.

    HWND Handle() const { return FHandle; }
    HWND DialogWindow() const { return FHandle ? GetParent(FHandle) : nullptr; }
    std::wstring TypedName() const;
    void SetTypedName(const std::wstring& name);
    /// Empty when it shows no folder of the file system.
    std::wstring ShownFolder() const;
    /// Keeps the typed name.
    void ShowFolder(std::wstring folder);

protected:
    virtual void DoShow() { OnShow.Fire(this); }
    virtual void DoClose() { OnClose.Fire(this); }
    virtual void DoResize() {}
    virtual void DoFolderChange() { OnFolderChange.Fire(this); }
    virtual void DoSelectionChange() { OnSelectionChange.Fire(this); }
    virtual void DoTypeChange() { OnTypeChange.Fire(this); }

    /// The window that the dialog stays above.
    static HWND OwnerWindow();

    /// The name of a dialog resource of this library that adds to the standard controls, or null.
    const wchar_t* FTemplate = nullptr;

private:
    static UINT_PTR CALLBACK HookProcedure(HWND window, UINT msg, WPARAM wParam, LPARAM lParam);
    void HandleNotification(const NMHDR& header);
    std::wstring AskText(UINT request) const;

    HWND FHandle = nullptr;
};
