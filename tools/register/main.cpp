/*
 * Runs the registration with every argument after the program name.
 */
#include "Registration.h"

int main(int argc, char** argv)
{
    return tavlo::account::runRegistration({argv + 1, argv + argc});
}
