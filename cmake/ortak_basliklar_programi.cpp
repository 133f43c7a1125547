// The owner of the shared precompiled headers of the programs, and of the tests'.
int main()
{
    return 0;
}
