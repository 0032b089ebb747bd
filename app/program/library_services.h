#pragma once
// The records of hooks the libraries ask the program for, filled here in one place. The
// process's start installs every record before the first window; the application adds the
// fields that point into it (its preferences' places) and takes them back when it goes.
class TXApplication;

void InstallLibraryServices();
void InstallApplicationServices(TXApplication& application);
void RemoveApplicationServices();
