#pragma once

struct _XDisplay;

// The mouse and keyboard of the X server that DISPLAY names, worked through its XTest extension:
// the server delivers what they do as it delivers a user's presses, focus changes included.
class XServerInput
{
public:
    XServerInput();
    ~XServerInput();
    XServerInput(const XServerInput&) = delete;
    XServerInput& operator=(const XServerInput&) = delete;

    bool usable() const;
    void moveTo(int x, int y);
    void leftButton(bool down);
    // A key by its X name ("Down"), pressed and released; with a modifier's name
    // ("Control_L"), while that is held down.
    void tap(const char* keyName, const char* modifierName = nullptr);

private:
    _XDisplay* display_;
};
