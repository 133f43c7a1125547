#include "shell/Baslangic.h"

int main(int argc, char **argv)
{
    return ProgramiCalistir(argc, argv);
}
