// SPDX-License-Identifier: GPL-3.0-or-later
#include "application.h"
#include "startup.h"

int main(int argc, char *argv[])
{
    oathmark::ui::TApplication application(argc, argv);
    return oathmark::ui::RunOathmark(application);
}
