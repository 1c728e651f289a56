-- Global tuning numbers. 10004 to 10007: the player level from which each making method
-- opens (squishy, candy floss, tape, groove box); 10005 also opens the maker choice.
CREATE TABLE "global" (
  "id" integer PRIMARY KEY NOT NULL,
  "value" integer,
  "type" integer,
  "icon" varchar,
  "name" varchar
);
INSERT INTO "global" VALUES (10004, 1, 0, '', 'Squishy');
INSERT INTO "global" VALUES (10005, 2, 0, '', 'CandyFloss');
INSERT INTO "global" VALUES (10006, 3, 0, '', 'Tape');
INSERT INTO "global" VALUES (10007, 4, 0, '', 'GrooveBox');
