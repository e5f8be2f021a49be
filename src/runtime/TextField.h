#pragma once

#include "runtime/ArtTypes.h"
#include "runtime/DisplayObject.h"

namespace runtime {

// Single-line or multi-line text in a box. An editable field takes keyboard input while it has
// the stage's focus and shows a caret at the end of its text. Drawn by the render layer from a
// font at run time; text that never changes is turned into shapes by the art generator instead.
// Only an editable field is a pointer target; a hit on any other goes to its container.
class TextField : public DisplayObject {
public:
    static std::shared_ptr<TextField> create(TextDef def = {});
    ObjectKind kind() const override { return ObjectKind::Text; }

    const TextDef& def() const { return m_def; }
    const std::string& text() const { return m_def.text; }
    void setText(std::string text);
    bool editable() const { return m_def.editable; }
    void setEditable(bool v);
    // Keyboard input, as the stage forwards it to the focused field (UTF-8 text).
    void insertText(const std::string& utf8);
    void deleteBackward(); // removes the last whole UTF-8 character
    void newLine();        // only in multi-line fields
    bool hasFocus() const { return m_focused; }
    void setFocused(bool v);

    Rect localBounds() const override; // the text box
    bool hitTestLocal(Point local) const override;

protected:
    explicit TextField(TextDef def);

private:
    TextDef m_def;
    bool m_focused = false;
};

using TextFieldPtr = std::shared_ptr<TextField>;

} // namespace runtime
