/// Turns WM_TOUCH into one record for each finger, and hands each control those that are on it. UI thread only.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "base/quick_list.h"
#include "platform/ui/win_control.h"

enum TTouchFlag : uint32_t {
    tpMove = TOUCHEVENTF_MOVE,
    tpDown = TOUCHEVENTF_DOWN,
    tpUp = TOUCHEVENTF_UP,
    tpInRange = TOUCHEVENTF_INRANGE,
    tpPrimary = TOUCHEVENTF_PRIMARY,
    tpFirstOnControl = 1u << 29,  ///< It came down on a control that had no other.
    tpDispatched = 1u << 30,      ///< Its latest input has been handed out.
    tpUnchanged = 1u << 31,       ///< Its latest input brought nothing new.
};
FLAG_SET(TTouchFlags, TTouchFlag);

/// One finger, from its coming down until it lifts; or a hovering one, for a single dispatch.
struct TTouchPoint {
    TControl* Control = nullptr;
    float OriginX = 0, OriginY = 0;  ///< These and the origin's times are set by MarkOrigin.
    uint32_t OriginTime = 0, OriginTime2 = 0;
    uint32_t Id = 0;
    uint32_t Time = 0;
    TTouchFlags Flags;
    float X = 0, Y = 0;                               ///< In the control's coordinates, with fractions.
    float ContactWidth = -1, ContactHeight = -1;      ///< Pixels; -1 when not known.
    std::array<int32_t, 4> UserData{-1, -1, -1, -1};  ///< For the control's own use.

    bool IsFirstOnControl() const { return Flags.Has(tpFirstOnControl); }
    /// True for one dispatch only; from then on the point moves.
    bool IsDown() const { return Flags.Has(tpDown); }
    bool IsUp() const { return Flags.Has(tpUp); }

    /// Remembers place and time, if the finger has just come down.
    void MarkOrigin();
    /// The way from the origin, in pixels of a 96 PPI monitor. False, and nothing set, for a finger that hovers.
    bool GetDelta(float& dx, float& dy) const;
};

class TTouchEngine : public TComponent {
public:
    using TComponent::TComponent;

    /// Reads the message, calls DoTouch of each control whose points changed and closes the message's handle.
    /// What a control raises ends here. A control may run a message loop in DoTouch, after which its group is gone.
    void HandleTouchMessage(TWinControl* window, const TMessage& message);

    /// During DoTouch, the points on that control.
    int GroupCount() const { return FGroupCount; }
    TTouchPoint& GetGroupPoint(int index) const { return *FPoints[FGroupFirst + index]; }

    /// All points, those of one control next to each other.
    const TBufList<TTouchPoint>& Points() const { return FPoints; }
    /// The first point on `control`, or -1.
    int IndexOfControl(const TControl* control) const;
    void ClearPoints();

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    struct TInput;

    void ReadAndDispatch(TWinControl& window, HTOUCHINPUT handle, UINT count);
    void Take(const TInput& input);
    TTouchPoint* FindPoint(uint32_t id) const;
    TTouchPoint& Land(TTouchPoint* known, const TInput& input);
    int PlaceForPointOn(const TControl* control) const;
    void DispatchGroups();
    void DispatchNextGroup();
    void RetirePoints();

    TWinControl* FTouchWindow = nullptr;
    TBufList<TTouchPoint> FPoints{true};
    int FGroupFirst = 0;
    int FGroupCount = 0;
    std::optional<int> FNextPoint;  // how far a dispatch has come; empty while there is none
};

/// The library's one engine, made on first use.
TTouchEngine& TouchEngine();
void FreeTouchEngine();
