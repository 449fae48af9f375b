/*
 * Registers each game page class with the page registry under its class name, so the registry can
 * build a page from that name alone. A page can be built by name only after registerGamePages has
 * run.
 */
#include "app/pages/gamepages.h"

#include "app/pages/tdlgeurodreams.h"
#include "app/pages/tdlgeuromillions.h"
#include "app/pages/tdlgm1lhao.h"
#include "app/pages/tdlgoutrojogo.h"
#include "app/pages/tdlgtotobola.h"
#include "app/pages/tdlgtotoloto.h"
#include "app/widgets/pageregistry.h"

namespace {
// Binds the Latin-1 class name to a factory lambda that constructs Page with the parent the
// registry passes in.
template<typename Page>
void add(const char *className)
{
    PageRegistry::instance().add(QString::fromLatin1(className), [](QWidget *parent) { return new Page(parent); });
}
} // namespace

void registerGamePages()
{
    add<TdlgEurodreams>("TdlgEurodreams");
    add<TdlgTotobola>("TdlgTotobola");
    add<TdlgTotoloto>("TdlgTotoloto");
    add<TdlgEuromillions>("TdlgEuromillions");
    add<TdlgM1lhao>("TdlgM1lhao");
    add<TdlgOutroJogo>("TdlgOutroJogo");
}
