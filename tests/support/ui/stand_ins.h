// Each of these takes the place of a part of the outside world for as long as it lives.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/core/text.h"
#include "platform/ui/application.h"
#include "platform/ui/handles.h"
#include "platform/ui/message_box.h"
#include "platform/ui/monitors.h"

class TFakeMonitors : TScoped {
public:
    explicit TFakeMonitors(std::vector<TMonitor> monitors) : FMonitors(std::move(monitors)) {
        ListMonitors.Replace(Bind<&TFakeMonitors::List>(this));
    }
    ~TFakeMonitors() { ListMonitors.Replace({}); }

private:
    std::vector<TMonitor> List() const { return FMonitors; }

    std::vector<TMonitor> FMonitors;
};

/// Answers message boxes at once. One that the test does not take fails it.
class TMessageBoxes : TScoped {
public:
    TMessageBoxes() { RunMessageBox.Replace(Bind<&TMessageBoxes::Run>(this)); }
    ~TMessageBoxes() {
        RunMessageBox.Replace({});
        for (const auto& box : FShown) ADD_FAILURE() << "unexpected message box: " << ToUtf8(box.Text);
    }

    int Answer = IDOK;
    std::vector<TMessageBoxRequest> Take() { return std::exchange(FShown, {}); }

private:
    int Run(const TMessageBoxRequest& request) {
        FShown.push_back(request);
        return Answer;
    }

    std::vector<TMessageBoxRequest> FShown;
};

/// Keeps the messages of the exceptions that reach the application object. One that the test does not take fails it.
class TCaughtExceptions : TScoped {
public:
    TCaughtExceptions() { Application().OnException = Bind<&TCaughtExceptions::Catch>(this); }
    ~TCaughtExceptions() {
        Application().OnException = {};
        for (const auto& message : FMessages) ADD_FAILURE() << "unexpected exception: " << message;
    }

    std::vector<std::string> Take() { return std::exchange(FMessages, {}); }

private:
    void Catch(TObject*, const std::exception& error) { FMessages.emplace_back(error.what()); }

    std::vector<std::string> FMessages;
};
