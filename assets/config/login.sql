-- Login pictures (not read by the game yet).
CREATE TABLE "login" (
  "id" integer PRIMARY KEY NOT NULL,
  "levelId" integer,
  "mother" varchar,
  "baby" varchar,
  "picture" varchar
);
INSERT INTO "login" VALUES (1, 10001, 'mother_1', 'baby_1', 'login_1');
