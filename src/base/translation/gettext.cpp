#include "base/translation/gettext.h"

#include "base/file_tools.h"
#include "base/translation/gettext_instance.h"
#include "platform/ui/handles.h"

TGnuGettextInstance& DefaultInstance() {
    static TFileLocator locator(GetModulePath(ThisModule()));
    static TGnuGettextInstance instance(locator);
    return instance;
}

std::wstring gettext(std::wstring_view msgId) { return DefaultInstance().gettext(msgId); }

std::wstring dgettext(std::wstring_view domain, std::wstring_view msgId) {
    return DefaultInstance().dgettext(domain, msgId);
}

std::wstring ComponentGettext(std::wstring_view msgId, TGnuGettextInstance* instance) {
    TGnuGettextInstance& source = instance ? *instance : DefaultInstance();
    const std::wstring text = source.gettext(msgId);
    const bool isSettled = text != msgId || source.CurrentTextDomain() == kDefaultTextDomain;
    return isSettled ? text : source.dgettext(kDefaultTextDomain, msgId);
}

std::wstring ResourceStringGettext(std::wstring_view msgId) { return dgettext(kDefaultTextDomain, msgId); }
