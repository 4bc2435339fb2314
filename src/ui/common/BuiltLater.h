#pragma once

#include <QWidget>
#include <functional>
#include <vector>

namespace tolvex
{

// A window that leaves its contents to be built when it is first shown: the window
// itself, its name, caption and size exist from the start, its controls from the
// first show on (or sooner, when asked for). Whatever needs the controls before then
// asks for them with ensureBuilt(), or has its step run as soon as they exist
// (whenBuilt).
class BuiltLater
{
public:
    virtual ~BuiltLater() = default;

    bool isBuilt() const { return !m_build; }
    void ensureBuilt() const; // const: accessors of the controls call it
    void whenBuilt(std::function<void()> step);

    // The window's own, when it builds later; nullptr for any other window.
    static BuiltLater* of(QWidget* window) { return dynamic_cast<BuiltLater*>(window); }

protected:
    void buildWhenShown(std::function<void()> build);

private:
    mutable std::function<void()> m_build;
    mutable std::vector<std::function<void()>> m_afterBuild;
};

// A Qt window class (a dialog, say) whose contents are built before it first shows.
template <typename Window> class BuiltWhenShown : public Window, public BuiltLater
{
public:
    using Window::Window;

    void setVisible(bool visible) override
    {
        // Built before it shows, so the controls show with it as if made at the start.
        if (visible)
            ensureBuilt();
        Window::setVisible(visible);
    }
};

} // namespace tolvex
