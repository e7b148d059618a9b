#pragma once

#include <htmlbtns/platform_export.h>

#include "Stream.h"

#include "platform/Geometry.h"
#include "platform/components/Events.h"
#include "platform/components/Object.h"

#include <string>

namespace htmlbtns {

class TCanvas;

// A drawable picture kept as the bytes of its file. Its stored form is the
// binary property "Data" (ReadData/WriteData), written only when not Empty.
class HTMLBTNS_PLATFORM_EXPORT TGraphic : public TPersistent {
public:
    static const TClassInfo& StaticClass();
    const TClassInfo& ClassType() const override { return StaticClass(); }

    bool Empty() const { return GetEmpty(); }
    int Width() const { return GetWidth(); }
    int Height() const { return GetHeight(); }
    void SetWidth(int value) { DoSetWidth(value); }
    void SetHeight(int value) { DoSetHeight(value); }

    // Draws into r; TCanvas::Draw and TCanvas::StretchDraw call it.
    virtual void Draw(TCanvas& canvas, const TRect& r) = 0;
    virtual void LoadFromFile(const std::string& fileName) = 0;
    // A null stream does nothing.
    virtual void LoadFromStream(TStream* stream) = 0;
    virtual void SaveToStream(TStream* stream) = 0;
    // Writes what SaveToStream writes to a new file; false when it cannot.
    bool SaveToFile(const std::string& fileName);
    virtual void ReadData(TStream* stream) = 0;
    virtual void WriteData(TStream* stream) = 0;

    TNotifyEvent OnChange;

protected:
    virtual bool GetEmpty() const = 0;
    virtual int GetWidth() const = 0;
    virtual int GetHeight() const = 0;
    virtual void DoSetWidth(int value) = 0;
    virtual void DoSetHeight(int value) = 0;
    void Changed() { OnChange(this); }
};

} // namespace htmlbtns
