# The analyzer's longest tests, started first when ctest has no times of an earlier run in the build tree (a new
# tree): in the order of their numbers the longest came late and ended a run alone, one or two tests on a machine
# otherwise idle. Figures: seconds each took in a run of the whole suite on two loaded cores. A test not found here
# (renamed, gone) is passed over by ctest; once a run has timed the tests, ctest weighs its own times in.
# (Included by ctest after the programs' tests are listed: tests/app/CMakeLists.txt.)
# The kills at each step of an archive's commit, cut into five shards of some forty kills each.
set(kelvo_test_costs)
foreach(shard RANGE 0 4)
  list(APPEND kelvo_test_costs
       "EveryFifthKill/CrashTestShard.TheProgramStartsAfterAKillAtEachStepOfAnArchivesCommit/${shard}" 60)
endforeach()
list(APPEND kelvo_test_costs
  "CrashTest.TwoArchivesOfOneResultsFileStartedApartMoveEachResultIntoOneArchive" 37
  "CrashTest.TheProgramStartsAfterAKillAtEachStepOfAnUpdatesCopy" 31
  "ViewExport.ASortedSpindleExportIsTheViewsRowsAndLetsAWriterInThroughItsSort" 40
  "ViewExport.BothFilesAreTheLoadedModelsWritersOnHostileTexts" 28
  "ViewExport.APageThatWaitedForTheFileHoldsItNoLongerThanAnother" 20
  "BerthOnAFullDisk.AnUpdateOnADiskThatFillsKeepsWhatWasNotStoredToBeReadAgain" 38
  "TransferBerthKill.KillsWhileResultsAreStoredThenCompleteRunsStoreEveryResultOnce" 37
  "TransferBerthKill.UpdateRunsCommitAsTheyGoAndAKillLosesNothingCommitted" 22
  "Seeds/TransferBerthKillSeeds.KilledRunsLeaveASoundDatabaseAndTheNextRunStoresEachResultOnce/3" 19
  "Seeds/TransferBerthKillSeeds.KilledRunsLeaveASoundDatabaseAndTheNextRunStoresEachResultOnce/8" 19
  "TransferOnAFullDisk.AnUpdateOnADiskThatFillsLosesNoResultAndSaysWhy" 14
  "ShellDialogs.ADateFormatAppliedWhileTheFileIsHeldShowsTheWaitAndTellsARefusal" 31
  "DateTypingOnScreen.EveryEditorTakesTheDateTypedEveryWay" 22
  "ProgramStart.AResultsFileLockedByAnotherProgramIsNamedLockedNotInvalid" 21
  "QuitDuringRun.QuitWhileADockingStationIsReadEndsCleanlyAndTheNextRunStoresEveryResultOnce" 20
  "BerthMetaTransferTest.ALongReadFromALowBatteryAsksFirstAndKeepsTheAnswer" 16
  "OptnDbDeleteControllersTest.APurgesEveryWaitForAFileAnotherProgramHoldsIsBoundedAndTold" 15)
foreach(row RANGE 0 7)
  list(APPEND kelvo_test_costs
       "EveryRoad/RefusalsUnderRealLocks.AChangeWaitsOutALockOfASecondAndIsRefusedUnderOneOfHalfAMinute/${row}" 32)
endforeach()
list(LENGTH kelvo_test_costs kelvo_test_cost_items)
math(EXPR kelvo_test_cost_last "${kelvo_test_cost_items} - 1")
foreach(at RANGE 0 ${kelvo_test_cost_last} 2)
  math(EXPR cost_at "${at} + 1")
  list(GET kelvo_test_costs ${at} test_name)
  list(GET kelvo_test_costs ${cost_at} test_cost)
  set_tests_properties("${test_name}" PROPERTIES COST ${test_cost})
endforeach()
