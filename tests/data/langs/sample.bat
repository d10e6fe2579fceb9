@echo off
rem Copy the logs
set target=backup
if not exist %target% mkdir %target%
copy *.log %target%
:done
