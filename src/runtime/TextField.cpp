/*
 * Edits the text kept in the field's definition and calls markChanged() after each real change, so
 * calls that alter nothing report nothing. Typing, deleting and line breaks all work at the end of
 * the text and are ignored unless the field is editable.
 */
#include "runtime/TextField.h"

namespace runtime {

std::shared_ptr<TextField> TextField::create(TextDef def)
{
    return std::shared_ptr<TextField>(new TextField(std::move(def)));
}

TextField::TextField(TextDef def) : m_def(std::move(def)) {}

void TextField::setText(std::string text)
{
    if (text == m_def.text)
        return;
    m_def.text = std::move(text);
    markChanged();
}

void TextField::setEditable(bool v)
{
    if (v == m_def.editable)
        return;
    m_def.editable = v;
    if (!v)
        setFocused(false);
    markChanged();
}

void TextField::insertText(const std::string& utf8)
{
    if (!m_def.editable)
        return;
    // Typed text carries no control characters; line breaks come only through newLine().
    std::string clean;
    clean.reserve(utf8.size());
    // Bytes of multi-byte characters are 0x80 or above; without the cast a signed char would make
    // them negative and drop them.
    for (char c : utf8)
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f)
            clean += c;
    if (clean.empty())
        return;
    m_def.text += clean;
    markChanged();
}

void TextField::deleteBackward()
{
    if (!m_def.editable || m_def.text.empty())
        return;
    std::string& t = m_def.text;
    std::size_t end = t.size() - 1;
    // Step back over continuation bytes (10xxxxxx) to the start of the last character.
    while (end > 0 && (static_cast<unsigned char>(t[end]) & 0xC0) == 0x80)
        --end;
    // For "aé" (61 C3 A9) end moves from A9 back to C3, which leaves "a".
    t.erase(end);
    markChanged();
}

void TextField::newLine()
{
    if (!m_def.editable || !m_def.multiline)
        return;
    m_def.text += '\n';
    markChanged();
}

void TextField::setFocused(bool v)
{
    if (v == m_focused)
        return;
    m_focused = v;
    markChanged(); // the caret shows or goes
}

Rect TextField::localBounds() const { return Rect::fromEdges(0, 0, m_def.width, m_def.height); }

bool TextField::hitTestLocal(Point local) const { return localBounds().contains(local); }

} // namespace runtime
