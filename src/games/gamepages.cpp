#include "games/gamepages.h"

#include "games/tdlgeurodreams.h"
#include "games/tdlgeuromillions.h"
#include "games/tdlgm1lhao.h"
#include "games/tdlgtotobola.h"
#include "games/tdlgtotoloto.h"
#include "shell/windows/pageregistry.h"

namespace {
template<typename Page>
void add(const char *className)
{
    PageRegistry::instance().add(QString::fromLatin1(className), [](QWidget *parent) { return new Page(parent); });
}
}

void registerGamePages()
{
    add<TdlgEurodreams>("TdlgEurodreams");
    add<TdlgTotobola>("TdlgTotobola");
    add<TdlgTotoloto>("TdlgTotoloto");
    add<TdlgEuromillions>("TdlgEuromillions");
    add<TdlgM1lhao>("TdlgM1lhao");
}
