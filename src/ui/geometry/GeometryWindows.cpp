/*
 * Creates each geometry window from the shared WindowContext, passing its language and windows
 * members where a window takes them. The two base-side dialogs ignore the context and are made
 * without a parent.
 */
#include "ui/geometry/GeometryWindows.h"

#include "ui/common/WindowContext.h"
#include "ui/geometry/BaseSidesDialog.h"
#include "ui/geometry/TForm32.h"
#include "ui/geometry/TForm6.h"
#include "ui/geometry/TfrmVolume.h"

namespace tolvex
{

QWidget* createForm6(const WindowContext& context)
{
    auto* blanks = new TForm6(&context.language);
    blanks->setWindows(&context.windows);
    return blanks;
}

QWidget* createFrmVolume(const WindowContext& context)
{
    return new TfrmVolume(&context.windows);
}

QWidget* createFrmSquareCalc(const WindowContext&)
{
    return createSquareCalc();
}

QWidget* createFrmPerimetrCalc(const WindowContext&)
{
    return createPerimetrCalc();
}

QWidget* createForm32(const WindowContext& context)
{
    return new TForm32(&context.windows, &context.language);
}

} // namespace tolvex
