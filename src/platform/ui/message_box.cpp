#include "platform/ui/message_box.h"

constinit TSeam<int(const TMessageBoxRequest&)> RunMessageBox([](const TMessageBoxRequest& request) {
    return MessageBoxW(request.Owner, request.Text.c_str(), request.Caption.c_str(), request.Flags);
});
