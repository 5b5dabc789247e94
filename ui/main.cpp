// SPDX-License-Identifier: GPL-3.0-or-later
#include "application.h"
#include "main_window.h"
#include "startup.h"

int main(int argc, char *argv[])
{
    oathmark::ui::TApplication application(argc, argv);
    oathmark::ui::PrepareApplication(application);
    oathmark::ui::TForm1 form;
    form.show();
    return application.exec();
}
