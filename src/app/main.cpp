/*
 * Gives the application and the program one prompter, which is declared before the program and so
 * outlives it.
 */
#include "app/CambrelApplication.h"
#include "app/CambrelProgram.h"
#include "ui/QtPrompter.h"

int main(int argc, char* argv[]) {
  cambrel::CambrelApplication app(argc, argv);
  cambrel::QtPrompter prompts;
  app.SetPrompter(&prompts);
  cambrel::CambrelProgram program(prompts, cambrel::ProgramParameters(), cambrel::ProgramDirectory());
  return program.Run();
}
